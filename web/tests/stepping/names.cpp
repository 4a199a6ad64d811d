// A program's names that a copy for stepping must not meet: a global size
// beside `using namespace std;`, its own pagestep, a macro for int, and
// functions and variables named like the copy's own.
#include <cstdio>
using namespace std;

#define int long long
#define line 80

int size = 5;
int pagestep = 2;
int watch(int frame)
{
    return frame + line;
}

namespace step {
int count = 1;
}

signed main()
{
    int Frame = size * pagestep;
    printf("%lld %lld %lld\n", Frame, watch(step::count), static_cast<long long>(sizeof(int)));
    return 0;
}
