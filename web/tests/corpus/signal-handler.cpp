// A handler installed with std::signal sets a volatile std::sig_atomic_t flag on std::raise.
#include <csignal>
#include <cstdio>

// Lets a signal handler tell a running loop to stop by storing the signal number in a flag that
// the loop tests each round.
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int signal)
{
    interrupted = signal;
}

int main()
{
    std::signal(SIGINT, onInterrupt);
    long long work = 0;
    for (int round = 1; round <= 10; ++round) {
        work += round * round;
        if (round == 4) {
            // std::raise returns after the handler has run, so this same round sees the flag, with
            // work at 1 + 4 + 9 + 16 = 30.
            std::raise(SIGINT);
        }
        if (interrupted != 0) {
            std::printf("interrupted in round %d by signal %d, after work %lld\n", round,
                        static_cast<int>(interrupted), work);
            break;
        }
    }
    std::signal(SIGINT, SIG_DFL);
    std::printf("the handler is removed\n");
    return 0;
}
