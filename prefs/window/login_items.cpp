/*
 * Runs the login-item script with the program's path and an action, and returns its answer. A
 * replaceable executor can be put in place of the script.
 */
#include "prefs/window/login_items.h"

#include "common/ressources.h"
#include "common/script.h"

#include <QCoreApplication>

namespace LoginItems
{

namespace
{

constexpr int DelaiMaxMs = 10000;

// A function-local static, empty until SetExecuteur fills it. While it is empty, AjEffLoginItems
// runs the real script.
Executeur& ExecuteurCourant()
{
    static Executeur executeur;
    return executeur;
}

} // namespace

QString CheminScript()
{
    return Fncts::CheminRessource(u"resources/AjEffLoginItems");
}

QString CheminProgramme()
{
    return QCoreApplication::applicationFilePath();
}

QString LancerScript(const QString& script, const QString& programme, QStringView action)
{
    const Fncts::IssueScript issue =
        Fncts::LancerScript(script, {programme, action.toString()}, DelaiMaxMs);
    // Gives the script's answer when there is one, otherwise its error text.
    return issue.reponse.value_or(issue.erreur);
}

QString AjEffLoginItems(const QString& programme, QStringView action)
{
    if (ExecuteurCourant()) return ExecuteurCourant()(programme, action);
    return LancerScript(CheminScript(), programme, action);
}

Executeur SetExecuteur(Executeur executeur)
{
    // Returns the previous executor so that the caller can put it back later.
    return std::exchange(ExecuteurCourant(), std::move(executeur));
}

} // namespace LoginItems
