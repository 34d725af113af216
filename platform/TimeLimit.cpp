#include "TimeLimit.h"

#include <future>
#include <memory>
#include <thread>

// The promise is shared, so a late thread still has it after a timed-out call has returned.
bool finishesWithin(std::function<void()> work, std::chrono::milliseconds limit)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([work = std::move(work), done] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(limit) == std::future_status::ready;
}
