// A binary search tree made with new: insert, find, walk in order, height, removal, freeing.
#include <iostream>

// Builds an unbalanced search tree in which smaller keys go left and larger ones right, so a
// left-node-right walk yields ascending order. insert and remove return the root of the subtree
// they worked on, and the caller must store it back, since that root may have changed. The tree
// owns its nodes through plain pointers, and destroy frees them and counts them.
struct Node {
    int key;
    Node* left{};
    Node* right{};
};

Node* insert(Node* root, int key)
{
    if (root == nullptr) {
        return new Node{key};
    }
    // An equal key matches neither branch, so the second 30 in main's list changes nothing.
    if (key < root->key) {
        root->left = insert(root->left, key);
    } else if (key > root->key) {
        root->right = insert(root->right, key);
    }
    return root;
}

bool contains(const Node* root, int key)
{
    while (root != nullptr && root->key != key) {
        root = key < root->key ? root->left : root->right;
    }
    return root != nullptr;
}

void inOrder(const Node* root)
{
    if (root != nullptr) {
        inOrder(root->left);
        std::cout << root->key << ' ';
        inOrder(root->right);
    }
}

int height(const Node* root)
{
    if (root == nullptr) {
        return 0;
    }
    int left = height(root->left);
    int right = height(root->right);
    return 1 + (left > right ? left : right);
}

Node* remove(Node* root, int key)
{
    if (root == nullptr) {
        return nullptr;
    }
    if (key < root->key) {
        root->left = remove(root->left, key);
    } else if (key > root->key) {
        root->right = remove(root->right, key);
    } else if (root->left == nullptr || root->right == nullptr) {
        // With at most one child, that child, or null for a leaf, takes the node's place in the
        // parent's link.
        Node* child = root->left != nullptr ? root->left : root->right;
        delete root;
        return child;
    } else {
        // The smallest key on the right can replace this one without breaking the order. Removing
        // 50 in main moves 60 up, and 65 takes the place 60 had.
        Node* successor = root->right;
        while (successor->left != nullptr) {
            successor = successor->left;
        }
        root->key = successor->key;
        // The successor has no left child, so this second removal ends in the simple case above.
        root->right = remove(root->right, successor->key);
    }
    return root;
}

int destroy(Node* root)
{
    if (root == nullptr) {
        return 0;
    }
    // Both subtrees go first, because their pointers are read from the node about to be deleted.
    int count = destroy(root->left) + destroy(root->right) + 1;
    delete root;
    return count;
}

int main()
{
    Node* root = nullptr;
    for (int key : {50, 30, 70, 20, 40, 60, 80, 35, 45, 65, 30}) {
        root = insert(root, key);
    }
    std::cout << "in order: ";
    inOrder(root);
    std::cout << "\nheight " << height(root) << ", root " << root->key << '\n';
    std::cout << std::boolalpha << "contains 45: " << contains(root, 45)
              << ", contains 55: " << contains(root, 55) << '\n';
    for (int key : {20, 30, 50}) {
        root = remove(root, key);
        std::cout << "without " << key << ": ";
        inOrder(root);
        std::cout << "(root " << root->key << ")\n";
    }
    Node* chain = nullptr;
    for (int key = 1; key <= 100; ++key) {
        chain = insert(chain, key);
    }
    // Each ascending key goes to the right of the last, so 100 keys give height 100, which is also
    // how deep the recursion goes.
    std::cout << "keys inserted in order make a tree of height " << height(chain) << '\n';
    std::cout << destroy(root) + destroy(chain) << " nodes freed\n";
    return 0;
}
