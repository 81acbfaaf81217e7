/*
 * Reaches the desktop calendar through a module loaded on demand: Fonction_ checks the session
 * bus, the service and the module folder in turn, then resolves the wanted function, and
 * Synchroniser and retirer call it with Raison as the callback that writes the module's message
 * into the Issue they return.
 */
#include "engine/agenda/agenda_bureau.h"

#include "common/modules.h"
#include "engine/agenda/eds/module_agenda.h"
#include "l10n/localisation.h"

namespace AgendaBureau
{

namespace
{

const QString Module = QStringLiteral("libquorisel_agenda_eds.so");

void Raison(void* contexte, const char* message)
{
    // The context is the Issue passed in the same call; each message replaces the one before, so
    // the last reported reason is kept.
    static_cast<Issue*>(contexte)->raison = QString::fromUtf8(message);
}

// The module's function `symbole`, or null with the reason in `issue`: no
// session bus (GLib would launch one of its own), the service not installed
// (the bus could only answer with a raw error), the module missing.
template <typename Fonction>
Fonction Fonction_(const QString& modules, const char* symbole, Issue& issue)
{
    if (Fncts::AdresseBusSession().isEmpty()) {
        issue.raison = Localisation::Txt_AgendaSansBus();
        return nullptr;
    }
    if (!Fncts::ServiceDBusInstalle(QStringLiteral("org.gnome.evolution.dataserver.Calendar8"))) {
        issue.raison = Localisation::Txt_AgendaServiceAbsent();
        return nullptr;
    }
    if (modules.isEmpty()) {
        issue.raison = Localisation::Txt_AgendaModuleAbsent();
        return nullptr;
    }
    // The module's version function and QUORISEL_AGENDA_VERSION are handed over with the symbol; a
    // failure to resolve leaves its reason in issue.raison.
    return Fncts::ResoudreFonction<Fonction>(modules, Module, "quorisel_agenda_version",
                                             QUORISEL_AGENDA_VERSION, symbole, issue.raison);
}

} // namespace

QString dossierModules()
{
    return Fncts::dossierModules(Module);
}

Issue Synchroniser(const QByteArray& ics, const QString& modules)
{
    Issue issue;
    const auto synchroniser = Fonction_<decltype(&quorisel_agenda_synchroniser)>(
        modules, "quorisel_agenda_synchroniser", issue);
    if (!synchroniser) return issue;
    QuoriselAgendaBilan b{0, 0, 0};
    // The UTF-8 temporaries live until the end of this full expression, so their pointers stay
    // valid for the whole call.
    issue.reussi =
        synchroniser(UidSource.toUtf8().constData(), Nom.toUtf8().constData(), ics.constData(),
                     SuffixeUid.toUtf8().constData(), &b, Raison, &issue) != 0;
    issue.bilan = {b.ajoutes, b.modifies, b.retires};
    return issue;
}

Issue retirer(const QString& modules)
{
    Issue issue;
    const auto retirer =
        Fonction_<decltype(&quorisel_agenda_retirer)>(modules, "quorisel_agenda_retirer", issue);
    if (!retirer) return issue;
    issue.reussi = retirer(UidSource.toUtf8().constData(), Raison, &issue) != 0;
    return issue;
}

} // namespace AgendaBureau
