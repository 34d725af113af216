#include "FileWorker.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// Lets a thread that ends after the worker is gone know it.
struct FileWorker::Owner {
    std::mutex mutex;
    FileWorker *worker;
};

namespace {

struct Job {
    std::mutex mutex;
    std::condition_variable ended;
    std::function<void()> result;
    bool done = false;
    bool handedOver = false; // Run stopped waiting: the thread passes the result on
};

} // namespace

FileWorker::FileWorker(QObject *parent)
    : QObject(parent)
    , m_owner(std::make_shared<Owner>())
{
    m_owner->worker = this;
}

FileWorker::~FileWorker()
{
    const std::lock_guard<std::mutex> lock(m_owner->mutex);
    m_owner->worker = nullptr;
}

bool FileWorker::run(Work work, std::chrono::milliseconds wait)
{
    auto job = std::make_shared<Job>();
    ++m_running;
    // Detached: a thread stuck in the kernel can never be joined.
    std::thread([work = std::move(work), job, owner = m_owner] {
        std::function<void()> result = work();
        std::unique_lock<std::mutex> lock(job->mutex);
        job->result = std::move(result);
        job->done = true;
        if (!job->handedOver) {
            job->ended.notify_one();
            return;
        }
        lock.unlock();
        // Held while posting, so the worker cannot go in between.
        const std::lock_guard<std::mutex> ownerLock(owner->mutex);
        if (FileWorker *worker = owner->worker)
            QMetaObject::invokeMethod(
                worker,
                [worker, job] {
                    --worker->m_running;
                    const std::function<void()> result = std::move(job->result);
                    result();
                },
                Qt::QueuedConnection);
    }).detach();

    std::unique_lock<std::mutex> lock(job->mutex);
    if (!job->ended.wait_for(lock, wait, [&job] { return job->done; })) {
        job->handedOver = true;
        return false;
    }
    const std::function<void()> result = std::move(job->result);
    lock.unlock();
    --m_running;
    result();
    return true;
}
