#pragma once
// Locks a file or folder against change for the fixture's lifetime, to show
// what happens when the program cannot remove or write something.
#include <QString>

namespace TestSupport
{

// Sets the immutable attribute when the process may (as root); otherwise,
// for a folder, removes its write permission. actif() tells whether the lock
// really holds: a test that needs it skips when it does not.
class Verrou
{
public:
    explicit Verrou(const QString& chemin);
    ~Verrou();
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

    bool actif() const { return m_actif; }
    // Lifts the lock before the fixture ends.
    void lever();

private:
    QString m_chemin;
    bool m_immuable = false;
    bool m_permissions = false;
    bool m_actif = false;
};

} // namespace TestSupport
