// Swapping through pointers and references, and what const does to a pointer and its target.
#include <iostream>

void swapByPointer(int* a, int* b)
{
    int held = *a;
    *a = *b;
    *b = held;
}

void swapByReference(int& a, int& b)
{
    int held = a;
    a = b;
    b = held;
}

void noSwap(int a, int b)
{
    int held = a;
    a = b;
    b = held;
    std::cout << "inside noSwap: " << a << ' ' << b << '\n';
}

// Gives the larger of the two, as a reference that can be assigned to.
int& larger(int& a, int& b)
{
    return a > b ? a : b;
}

int main()
{
    int x = 1;
    int y = 2;
    swapByPointer(&x, &y);
    std::cout << "after swapByPointer: " << x << ' ' << y << '\n';
    swapByReference(x, y);
    std::cout << "after swapByReference: " << x << ' ' << y << '\n';
    noSwap(x, y);
    std::cout << "after noSwap: " << x << ' ' << y << '\n';
    larger(x, y) = 100;
    std::cout << "after larger(x, y) = 100: " << x << ' ' << y << '\n';

    int a = 5;
    int b = 6;
    const int* pointsAtConst = &a;  // *pointsAtConst cannot change, the pointer can
    pointsAtConst = &b;
    int* const constPointer = &a;  // the pointer cannot change, *constPointer can
    *constPointer = 50;
    const int& alias = a;
    std::cout << *pointsAtConst << ' ' << *constPointer << ' ' << alias << '\n';
    int& ref = b;
    ref = 60;
    std::cout << "b through its reference: " << b << '\n';
    return 0;
}
