// Classes as a course has them: access specifiers, constructors and a
// destructor, member functions defined in and outside the class, operator
// overloading, static members, inheritance with virtual functions, a
// class template's member functions, and members shown from `this`.
#include <cstdio>

class Account {
public:
    explicit Account(int opening) : balance_(opening) { ++count; }
    ~Account() { std::printf("closed with %d\n", balance_); }
    void deposit(int amount);
    int balance() const { return balance_; }
    static int count;

private:
    int balance_;
    int deposits_ = 0;
};

int Account::count = 0;

void Account::deposit(int amount)
{
    balance_ += amount;
    ++deposits_;
}

struct Vector2 {
    int x = 0;
    int y = 0;
    Vector2 operator+(const Vector2& other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Vector2& other) const = default;
};

class Shape {
public:
    virtual ~Shape() = default;
    virtual int area() const = 0;

protected:
    int scale_ = 1;
};

class Square : public Shape {
public:
    explicit Square(int side) : side_(side) {}
    int area() const override { return side_ * side_ * scale_; }

private:
    int side_;
};

template <typename T, int N>
class Stack {
public:
    void push(T value) { items_[size_++] = value; }
    T pop();
    bool empty() const { return size_ == 0; }

private:
    T items_[N] = {};
    int size_ = 0;
};

template <typename T, int N>
T Stack<T, N>::pop()
{
    --size_;
    return items_[size_];
}

int main()
{
    Account account(100);
    account.deposit(25);
    const Vector2 sum = Vector2{1, 2} + Vector2{3, 4};
    const Square square(3);
    const Shape& shape = square;
    Stack<int, 4> stack;
    stack.push(7);
    stack.push(8);
    const int top = stack.pop();
    std::printf("%d %d %d %d %d %d %d\n", account.balance(), Account::count, sum.x, sum.y,
                sum == Vector2{4, 6} ? 1 : 0, shape.area(), top + (stack.empty() ? 0 : 1));
    return 0;
}
