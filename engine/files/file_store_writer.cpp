/*
 * Turns calls from the store into jobs that one thread carries out. The caller's side records a
 * job in two places under the mutex: `queue_` holds the order of the waiting names, `pending_` the
 * newest job for each. The thread takes a name from the front, runs the job with the mutex
 * released, then forgets it unless a newer one has come in.
 */
#include "engine/files/file_store_writer.h"

#include <algorithm>
#include <utility>

namespace engine {

FileStoreWriter::FileStoreWriter(Perform perform) : perform_(std::move(perform)) {}

FileStoreWriter::~FileStoreWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so it cannot slip in between the thread's check of its condition
        // and its going to sleep; the wake-up would be lost and the join would hang.
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FileStoreWriter::Write(const std::string& name, std::filesystem::path target,
                            std::string data) {
    Job job;
    job.target = std::move(target);
    job.seen.data = std::make_shared<const std::string>(std::move(data));
    Enqueue(name, std::move(job));
}

void FileStoreWriter::Delete(const std::string& name, std::filesystem::path target) {
    Job job;
    job.target = std::move(target);
    job.seen.deleted = true;
    Enqueue(name, std::move(job));
}

void FileStoreWriter::Enqueue(const std::string& name, Job job) {
    {
        std::lock_guard lock(mutex_);
        // The serial lets Run() tell the job it finished from a later one under the same name.
        job.serial = nextSerial_++;
        // A job still waiting gives its turn up to this one, at the end of the line; one being
        // written finishes, and this one follows it.
        auto waiting = std::find(queue_.begin(), queue_.end(), name);
        // With A and B waiting, a second write of A leaves the queue as B, A.
        if (waiting != queue_.end()) queue_.erase(waiting);
        queue_.push_back(name);
        pending_[name] = std::move(job);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

std::optional<FileStoreWriter::Seen> FileStoreWriter::Pending(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(name);
    if (it == pending_.end()) return std::nullopt;
    return it->second.seen;
}

std::map<std::string, FileStoreWriter::Seen> FileStoreWriter::AllPending() const {
    std::lock_guard lock(mutex_);
    std::map<std::string, Seen> out;
    for (const auto& [name, job] : pending_) out.emplace(name, job.seen);
    return out;
}

void FileStoreWriter::Wait() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: Run() takes a name off before its job is performed.
    done_.wait(lock, [this] { return queue_.empty() && busy_.empty(); });
}

std::vector<std::string> FileStoreWriter::TakeFailures() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.swap(failures_);
    return out;
}

void FileStoreWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing is left to write
        busy_ = queue_.front();
        queue_.pop_front();
        // A copy, since Enqueue() may overwrite the map's entry while the mutex is released below.
        const Job job = pending_.at(busy_);
        lock.unlock();
        std::string error = perform_(job.target, job.seen.deleted ? nullptr : job.seen.data.get());
        lock.lock();
        if (!error.empty()) failures_.push_back(busy_ + ": " + error);
        // A later job on the same file keeps answering for it until it is done too.
        auto it = pending_.find(busy_);
        // If job 5 was being written when job 6 arrived for the same name, the entry now has
        // serial 6 and stays.
        if (it != pending_.end() && it->second.serial == job.serial) pending_.erase(it);
        busy_.clear();
        done_.notify_all();
    }
}

}  // namespace engine
