#pragma once
// Results of a pure computation kept by their inputs: started ahead on a pool
// thread for a caller that will ask soon, or kept from a recent call, so a
// value asked for again (a record's code, a repeated value) is made once.

#include <QFuture>
#include <QFutureInterface>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <deque>
#include <functional>
#include <utility>

// The threads that work ahead of the GUI thread (a print run's labels and
// what its next records need): a few, so each keeps its font and glyph caches
// warm and the machine keeps cores for everything else.
QThreadPool *workAheadPool();

template <class Key, class Value>
class WorkAhead
{
public:
    using Compute = std::function<Value(const Key &)>;

    // capacity: the results kept at most, the oldest dropped first. A run of
    // labels names a few dozen inputs ahead per element.
    WorkAhead(Compute compute, size_t capacity)
        : m_compute(std::move(compute))
        , m_capacity(capacity)
    {
    }

    // The result for the key: kept, under way (waited for; a task not yet
    // started runs on this thread), or computed here and kept.
    Value take(const Key &key)
    {
        QFuture<Value> kept;
        bool found = false;
        {
            QMutexLocker locker(&m_lock);
            for (const Entry &entry : m_entries) {
                if (entry.first == key) {
                    kept = entry.second;
                    found = true;
                    break;
                }
            }
        }
        if (found)
            return kept.result();
        const Value value = m_compute(key);
        QFutureInterface<Value> done;
        done.reportStarted();
        done.reportResult(value);
        done.reportFinished();
        QMutexLocker locker(&m_lock);
        if (!contains(key))
            keep(key, done.future());
        return value;
    }

    // Starts computing the key's result on the pool, unless it is kept.
    void ahead(const Key &key)
    {
        QMutexLocker locker(&m_lock);
        if (contains(key))
            return;
        keep(key, QtConcurrent::run(workAheadPool(), [compute = m_compute, key] { return compute(key); }));
    }

private:
    using Entry = std::pair<Key, QFuture<Value>>;

    // Under m_lock.
    bool contains(const Key &key) const
    {
        for (const Entry &entry : m_entries) {
            if (entry.first == key)
                return true;
        }
        return false;
    }
    void keep(const Key &key, QFuture<Value> value)
    {
        if (m_entries.size() >= m_capacity)
            m_entries.pop_front();
        m_entries.emplace_back(key, std::move(value));
    }

    const Compute m_compute;
    const size_t m_capacity;
    QMutex m_lock;
    std::deque<Entry> m_entries;
};
