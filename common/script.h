#pragma once
// Runs one of the program's helper scripts: its arguments as argv (never
// through a shell), no input, its errors passed on, a bounded wait.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace Fncts
{

struct IssueScript {
    std::optional<QString> reponse; // its output, trimmed; none when it failed
    QString erreur;                 // why it failed: not started, too long, crashed
};

IssueScript LancerScript(const QString& script, const QStringList& arguments, int delaiMaxMs,
                         const QProcessEnvironment& environnement =
                             QProcessEnvironment::systemEnvironment());

} // namespace Fncts
