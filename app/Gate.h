// The model does one thing at a time. A modal alert runs a nested event
// loop, and while it is up the page, the network and timers may still
// deliver events; anything that would touch the model then waits here and is
// delivered, in order of arrival, once the model has returned.
#pragma once

#include <functional>

namespace t1app {

class Gate {
public:
    // Runs fn now when the model is free (marking it busy meanwhile);
    // otherwise queues it until the model is free.
    static void run(std::function<void()> fn);
    static bool busy();
    // Number of events waiting.
    static int waiting();

    // Marks the model busy for a scope. When the outermost scope ends, the
    // waiting events are delivered from the event loop.
    class Busy {
    public:
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

private:
    static void drain();
};

} // namespace t1app
