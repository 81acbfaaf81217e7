#pragma once
// Shared helpers of the engine tests: a window for a given day, a fake
// address book, a run over lines and contacts.
#include "engine/dates/fenetre.h"
#include "engine/search/thread_mdate.h"
#include "engine/types/contact.h"

#include <QList>

#include <atomic>
#include <functional>

namespace OutilsMoteur
{

inline FenetreRecherche Fenetre(QDate aujourdhui, int inf, int sup, QDateTime derniere = {})
{
    ParametresFenetre p;
    p.tolerInf = inf;
    p.tolerSup = sup;
    p.derniereDate = derniere;
    return calculerFenetre(QDateTime(aujourdhui, QTime(8, 30)), p);
}

class CarnetFaux : public CarnetAdresses
{
public:
    QList<Contact> contacts;
    std::function<void(int)> avantContact; // called with the 1-based index
    mutable std::atomic<int> visites{0};   // read by the test while the worker runs

    void parcourirContacts(const std::function<bool(const Contact&)>& visiter) const override
    {
        for (const Contact& c : contacts) {
            const int n = ++visites;
            if (avantContact) avantContact(n);
            if (!visiter(c)) return;
        }
    }
};

inline Contact personne(const QString& uid, const QString& prenom, const QString& nom,
                        DateNaissance naissance, QStringList emails = {},
                        QStringList telephones = {}, const QString& societe = {})
{
    Contact c;
    c.uid = uid;
    c.prenom = prenom;
    c.nom = nom;
    c.naissance = naissance;
    c.emails = emails;
    c.telephones = telephones;
    c.societe = societe;
    return c;
}

// A synchronous run over `lignes` (day/month/year) and `contacts`; `regler`
// changes the other inputs (the display settings).
inline ResultatsRecherche executer(const FenetreRecherche& f, const QStringList& lignes,
                                   const QList<Contact>& contacts = {},
                                   const EvenementsImportants& gardes = {},
                                   const std::function<void(EntreesRecherche&)>& regler = {})
{
    EntreesRecherche e = entreesParDefaut(f);
    e.tabFich = lignes;
    e.thDrapDsFichText = true;
    auto carnet = std::make_shared<CarnetFaux>();
    carnet->contacts = contacts;
    e.carnet = carnet;
    e.thDrapDsAdrBook = true;
    e.importants = gardes;
    if (regler) regler(e);
    ResultatsRecherche r;
    chercherEvenements(e, r);
    return r;
}

inline constexpr QChar nombreDe = u'\u00A0';

} // namespace OutilsMoteur
