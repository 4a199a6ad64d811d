// A virtual destructor: deleting through a base pointer runs the derived destructors too.
#include <iostream>
#include <memory>

// Each class prints as it is built, used and destroyed, so the output shows the order:
// constructors from base to derived, destructors the other way. main ends lifetimes by delete, by
// unique_ptr and by leaving a scope.
class Resource {
public:
    Resource() { std::cout << "Resource acquired\n"; }
    // Being virtual makes delete on a Resource pointer start at the most derived destructor;
    // without it that delete would be undefined.
    virtual ~Resource() { std::cout << "Resource released\n"; }
    virtual void use() const { std::cout << "using a plain resource\n"; }
};

class FileResource : public Resource {
public:
    FileResource() { std::cout << "FileResource opened\n"; }
    ~FileResource() override { std::cout << "FileResource closed\n"; }
    void use() const override { std::cout << "reading the file\n"; }
};

class LoggedFile : public FileResource {
public:
    LoggedFile() { std::cout << "LoggedFile starts its log\n"; }
    ~LoggedFile() override { std::cout << "LoggedFile ends its log\n"; }
    void use() const override
    {
        std::cout << "logging, then ";
        // The qualified name bypasses virtual dispatch; a plain use() would call itself endlessly.
        FileResource::use();
    }
};

int main()
{
    std::cout << "-- through a raw base pointer:\n";
    Resource* r = new LoggedFile;
    r->use();
    delete r;
    std::cout << "-- through a unique_ptr to the base:\n";
    {
        std::unique_ptr<Resource> owned = std::make_unique<FileResource>();
        owned->use();
    }
    std::cout << "-- a plain one on the stack:\n";
    {
        Resource plain;
        plain.use();
    }
    std::cout << "-- done\n";
    return 0;
}
