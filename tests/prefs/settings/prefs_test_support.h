#pragma once
// Fixtures of the preferences tests.
#include "prefs/settings/reglages.h"
#include "tests/support/test_support.h"

#include <QByteArray>

namespace TestPrefs
{

// A private home with its preferences folder established; DossierPref is
// restored afterwards.
class PrefsHome : public TestSupport::TempHome
{
public:
    PrefsHome();
    ~PrefsHome();
    QString fichierPrefs() const;
    void ecrirePrefs(const QByteArray& contenu) const;
    QByteArray lirePrefs() const;

private:
    QString m_ancienDossier;
};

// A 1920 × 1080 display, 41 encodings, no font tables.
ContextePrefs Contexte();

struct Charge {
    Reglages r;
    EtatFenetre f;
    EvenementsImportants g;
    bool resultat = false;
};
// Loads the preferences file of DossierPref with today at `aujourdHui`.
Charge Charger(const QDateTime& aujourdHui, const ContextePrefs& contexte = Contexte());

} // namespace TestPrefs
