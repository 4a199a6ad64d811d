// Multiple inheritance from interfaces (classes of pure virtual functions); protected members.
#include <iostream>
#include <string>
#include <vector>

// Separates what can be described from what has a price, so code can work with either interface
// alone. Products implement both and notes only the first. In main the receipt and the total go
// through lists of interface pointers, and virtual calls choose the behaviour.
class Printable {
public:
    virtual ~Printable() = default;
    virtual std::string describe() const = 0;
};

class Priced {
public:
    virtual ~Priced() = default;
    virtual int priceInCents() const = 0;
};

class Product : public Printable, public Priced {
public:
    Product(std::string name, int cents) : name_(std::move(name)), cents_(cents) {}
    std::string describe() const override { return name_; }
    int priceInCents() const override { return cents_; }

protected:
    // Protected so that DiscountedProduct can use the name and full price directly.
    std::string name_;
    int cents_;
};

class DiscountedProduct : public Product {
public:
    DiscountedProduct(std::string name, int cents, int percentOff)
        : Product(std::move(name), cents), off_(percentOff)
    {
    }
    std::string describe() const override { return name_ + " (" + std::to_string(off_) + "% off)"; }
    // Multiplies before dividing, as (100 - off_) / 100 would be 0 in integers. For 2499 with 20%
    // off, 199920 / 100 gives 1999, dropping the fraction.
    int priceInCents() const override { return cents_ * (100 - off_) / 100; }

private:
    int off_;
};

class Note : public Printable {
public:
    explicit Note(std::string text) : text_(std::move(text)) {}
    std::string describe() const override { return "note: " + text_; }

private:
    std::string text_;
};

std::string money(int cents)
{
    std::string c = std::to_string(cents % 100);
    // Pads the cents to two digits: 1205 becomes 12.05, not 12.5.
    return std::to_string(cents / 100) + "." + (c.size() < 2 ? "0" : "") + c;
}

int main()
{
    Product pen("pen", 150);
    DiscountedProduct lamp("lamp", 2499, 20);
    Product book("book", 1205);
    Note note("pay at the desk");
    // The vectors own nothing; the objects above must outlive them.
    std::vector<const Printable*> receipt = {&pen, &lamp, &book, &note};
    std::vector<const Priced*> prices = {&pen, &lamp, &book};
    for (const Printable* line : receipt) {
        std::cout << line->describe() << '\n';
    }
    int total = 0;
    for (const Priced* item : prices) {
        total += item->priceInCents();
    }
    std::cout << "total " << money(total) << '\n';
    const Priced& asPriced = lamp;
    const Printable& asPrintable = lamp;
    std::cout << asPrintable.describe() << " costs " << money(asPriced.priceInCents()) << '\n';
    return 0;
}
