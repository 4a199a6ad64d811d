// Virtual functions: animals that speak, override, final, slicing, and a call to the base version.
#include <iostream>
#include <string>
#include <vector>

// Shows how calls through a base class reach the overrides of the actual object. The base's
// introduce builds its sentence from the virtual sound and legs, so derived classes change the
// text without redefining it. The chorus function relies on this through pointers, while main also
// shows a copy that loses its derived type.
class Animal {
public:
    explicit Animal(std::string name) : name_(std::move(name)) {}
    // Virtual, so that deleting a derived object through an Animal pointer would run the right
    // destructor.
    virtual ~Animal() = default;
    virtual std::string sound() const { return "..."; }
    virtual int legs() const { return 4; }
    std::string introduce() const
    {
        return name_ + " says " + sound() + " on " + std::to_string(legs()) + " legs";
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

class Dog : public Animal {
public:
    using Animal::Animal;
    std::string sound() const override { return "woof"; }
};

class Puppy final : public Dog {
public:
    using Dog::Dog;
    // The qualified name calls Dog's version directly; an unqualified sound() would call this
    // override again without end.
    std::string sound() const override { return Dog::sound() + " (squeaky)"; }
};

class Bird : public Animal {
public:
    using Animal::Animal;
    std::string sound() const override { return "tweet"; }
    int legs() const override { return 2; }
};

class Fish : public Animal {
public:
    using Animal::Animal;
    int legs() const override { return 0; }
};

void chorus(const std::vector<const Animal*>& animals)
{
    for (const Animal* animal : animals) {
        std::cout << animal->introduce() << '\n';
    }
}

int main()
{
    Dog rex("Rex");
    Puppy bit("Bit");
    Bird tweety("Tweety");
    Fish nemo("Nemo");
    Animal generic("Something");
    // The vector holds only addresses; the animals stay owned by main and must outlive the call.
    chorus({&rex, &bit, &tweety, &nemo, &generic});
    const Animal& ref = bit;
    std::cout << "through a reference to Animal: " << ref.sound() << '\n';
    // The copy keeps the name but not the overrides, so it prints "Bit says ... on 4 legs".
    Animal sliced = bit;  // a copy of only the Animal part: its sound is Animal's
    std::cout << "a sliced copy: " << sliced.introduce() << '\n';
    int legs = 0;
    // 4 + 4 + 2 + 0 = 10.
    for (const Animal* animal : std::vector<const Animal*>{&rex, &bit, &tweety, &nemo}) {
        legs += animal->legs();
    }
    std::cout << legs << " legs in all\n";
    return 0;
}
