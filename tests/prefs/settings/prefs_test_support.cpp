/*
 * Implements the preferences-test fixtures. PrefsHome establishes the preferences folder inside
 * the temporary home set up by TempHome, and its helpers read and write the preferences file
 * there. contexteDeTest builds a fixed context, and charger runs a full load with a chosen today.
 * A failed folder or file write aborts the run with qFatal, so later checks never see a
 * half-prepared home.
 */
#include "tests/prefs/settings/prefs_test_support.h"

#include "prefs/settings/dossier_pref.h"

#include <QFile>

namespace TestPrefs
{

PrefsHome::PrefsHome() : m_dossier(Fncts::defDossAppDataPref())
{
    // An empty path means defDossAppDataPref could not establish the folder, and every later step
    // would fail.
    if (m_dossier.isEmpty()) qFatal("no preferences folder");
}

ContextePrefs PrefsHome::contexte() const
{
    ContextePrefs c = contexteDeTest();
    c.dossier = m_dossier;
    return c;
}

QString PrefsHome::fichierPrefs() const
{
    return Fncts::cheminFichierPrefs(m_dossier);
}

void PrefsHome::ecrirePrefs(const QByteArray& contenu) const
{
    QFile f(fichierPrefs());
    // A short write is treated like a failed open.
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size())
        qFatal("cannot write the preferences file");
}

QByteArray PrefsHome::lirePrefs() const
{
    QFile f(fichierPrefs());
    // A missing preferences file reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ContextePrefs contexteDeTest()
{
    ContextePrefs c;
    c.ecran = QSize(1920, 1080);
    c.derniereEncodage = 40;
    return c;
}

Charge charger(const QDateTime& aujourdHui, const ContextePrefs& contexte)
{
    Charge c;
    c.r.dateDuJour = aujourdHui;
    // dateDuJour is set before prefsCharger, so the load works against the chosen today.
    c.resultat = c.r.prefsCharger(c.f, c.g, contexte);
    return c;
}

} // namespace TestPrefs
