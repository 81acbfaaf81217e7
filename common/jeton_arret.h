#pragma once
// The stop request of one run: each run holds its own token, shared by the
// thread that asks for the stop and the worker that reads it.
#include <atomic>
#include <memory>

class JetonArret
{
public:
    void demander() const { m_drapeau->store(true, std::memory_order_relaxed); }
    bool demande() const { return m_drapeau->load(std::memory_order_relaxed); }
    bool operator()() const { return demande(); }

private:
    std::shared_ptr<std::atomic<bool>> m_drapeau = std::make_shared<std::atomic<bool>>(false);
};
