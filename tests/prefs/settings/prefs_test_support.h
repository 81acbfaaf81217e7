#pragma once
// Fixtures of the preferences tests.
#include "prefs/settings/reglages.h"
#include "tests/support/test_support.h"

#include <QByteArray>

namespace TestPrefs
{

// A 1920 × 1080 display, 41 encodings, no font tables, no folder.
ContextePrefs contexteDeTest();

// A private home with its preferences folder established.
class PrefsHome : public TestSupport::TempHome
{
public:
    PrefsHome();
    const QString& dossier() const { return m_dossier; }
    // Contexte() with the folder.
    ContextePrefs contexte() const;
    QString fichierPrefs() const;
    void ecrirePrefs(const QByteArray& contenu) const;
    QByteArray lirePrefs() const;

private:
    QString m_dossier;
};

struct Charge {
    Reglages r;
    EtatFenetre f;
    EvenementsImportants g;
    bool resultat = false;
};
// Loads the preferences file of the context's folder with today at `aujourdHui`.
Charge charger(const QDateTime& aujourdHui, const ContextePrefs& contexte);

} // namespace TestPrefs
