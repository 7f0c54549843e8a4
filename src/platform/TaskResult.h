#pragma once

#include <string>

namespace quintet::platform {

enum class TaskStatus { Completed, Faulted, Canceled };

// The end of an asynchronous service call: completed with a value, or faulted/canceled
// with the error text.
template <class T>
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    std::string error;
    T value{};

    bool IsFaulted() const { return status == TaskStatus::Faulted; }
    bool IsCanceled() const { return status == TaskStatus::Canceled; }
    bool IsCompletedSuccessfully() const { return status == TaskStatus::Completed; }

    static TaskResult Success(T result) { return TaskResult{TaskStatus::Completed, {}, std::move(result)}; }
    static TaskResult Fault(std::string text) { return TaskResult{TaskStatus::Faulted, std::move(text), T{}}; }
};

}  // namespace quintet::platform
