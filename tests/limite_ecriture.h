#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process may grow past `octets`: a write
// beyond fails with EFBIG, as it would on a disk that is full, and the signal
// the system sends for it is ignored. The limits before are restored after.
// A child process started meanwhile inherits both.
class t_ecriture_limitee {
  public:
    explicit t_ecriture_limitee(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &avant_);
        signal_avant_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~t_ecriture_limitee()
    {
        ::setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_avant_);
    }
    t_ecriture_limitee(const t_ecriture_limitee&) = delete;
    t_ecriture_limitee& operator=(const t_ecriture_limitee&) = delete;

  private:
    rlimit avant_{};
    void (*signal_avant_)(int) = SIG_DFL;
};
