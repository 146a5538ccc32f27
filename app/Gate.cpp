/*
 * Keeps a nesting count of busy scopes and a first-in, first-out queue of callbacks that arrive
 * meanwhile. run and the end of the outermost Busy schedule a zero-delay drain, which empties the
 * queue and runs each callback under a Busy of its own.
 */
#include "app/Gate.h"

#include <QTimer>

#include <deque>

namespace t1app {

namespace {
int depth = 0;
bool drainScheduled = false;
std::deque<std::function<void()>>& queue() {
    static std::deque<std::function<void()>> q;
    return q;
}
} // namespace

bool Gate::busy() { return depth > 0; }
int Gate::waiting() { return static_cast<int>(queue().size()); }

void Gate::run(std::function<void()> fn) {
    if (busy() || !queue().empty()) {
        queue().push_back(std::move(fn));
        if (!busy() && !drainScheduled) {
            drainScheduled = true;
            QTimer::singleShot(0, [] { drain(); });
        }
        return;
    }
    Busy b;
    fn();
}

Gate::Busy::Busy() { ++depth; }

Gate::Busy::~Busy() {
    if (--depth == 0 && !queue().empty() && !drainScheduled) {
        drainScheduled = true;
        QTimer::singleShot(0, [] { drain(); });
    }
}

void Gate::drain() {
    // Cleared first, so that a drain that finds the model busy can be scheduled again by the scope
    // that ends.
    drainScheduled = false;
    while (!busy() && !queue().empty()) {
        auto fn = std::move(queue().front());
        queue().pop_front();
        Busy b;
        fn();
    }
}

} // namespace t1app
