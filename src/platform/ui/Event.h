#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace bw {

// The callback list of a control. Listeners run in the order added; one removed while the event is
// being raised is not called any more; one added meanwhile waits for the next Invoke. A copy (a cloned
// control) gets its own list with the same callbacks.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        entries_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(listener), false}));
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const auto& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    void Invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (!e->removed && e->fn) e->fn(args...);
        }
    }
    size_t ListenerCount() const { return entries_.size(); }

private:
    struct Entry {
        int id;
        Listener fn;
        bool removed;
    };
    void CopyFrom(const Event& other) {
        entries_.clear();
        for (const auto& e : other.entries_) entries_.push_back(std::make_shared<Entry>(*e));
        lastId_ = other.lastId_;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int lastId_ = 0;
};

}  // namespace bw
