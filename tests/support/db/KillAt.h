#pragma once
// Imitates a kill at one step of a bulk write: while the object lives, the
// step throws Killed, so the write stops right there.

#include "db/AtomicFiles.h"

#include <stdexcept>

struct Killed : std::runtime_error {
    Killed() : std::runtime_error("kill") {}
};

class KillAt {
public:
    explicit KillAt(const QString &step)
    {
        AtomicFiles::setStepHook([step](const QString &s) {
            if (s == step)
                throw Killed();
        });
    }
    ~KillAt() { AtomicFiles::setStepHook({}); }
    KillAt(const KillAt &) = delete;
    KillAt &operator=(const KillAt &) = delete;
};
