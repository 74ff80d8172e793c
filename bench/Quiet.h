// Standard output goes nowhere while a Quiet lives: the board logs a line for
// nearly everything it does, and a benchmark's results table should stay readable.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

class Quiet {
public:
    Quiet() : saved(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~Quiet() {
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    int saved;
};
