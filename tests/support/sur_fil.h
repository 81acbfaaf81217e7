#pragma once
// Runs `f` on the thread of `contexte` and waits for it. The queue hands the
// caller's writes over to `f` and f's writes back to the caller inside Qt,
// where the thread sanitizer cannot see it; an atomic says the same where it
// can. It is made before any such thread and never on a stack: a thread must
// not learn its address through the queue.
#include <QMetaObject>
#include <QObject>

#include <atomic>

namespace TestSupport
{

inline std::atomic<unsigned>& compterPassages()
{
    static std::atomic<unsigned> passages{0};
    return passages;
}

template <typename F> void surFil(QObject& contexte, F f)
{
    compterPassages().fetch_add(1, std::memory_order_release);
    QMetaObject::invokeMethod(
        &contexte,
        [&] {
            compterPassages().fetch_add(1, std::memory_order_acquire);
            f();
            compterPassages().fetch_add(1, std::memory_order_release);
        },
        Qt::BlockingQueuedConnection);
    compterPassages().fetch_add(1, std::memory_order_acquire);
}

} // namespace TestSupport
