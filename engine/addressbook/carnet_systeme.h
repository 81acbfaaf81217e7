#pragma once
// The desktop's address-book service (Evolution Data Server): every enabled
// address book of its source registry. Its libraries live in modules loaded
// only when the service is wanted, so that a desktop without it loads
// nothing more and starts nothing.
#include "engine/types/contact.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>

class CarnetSysteme final : public CarnetAdresses
{
public:
    static constexpr QStringView Mot = MotCarnetSysteme;
    // A system contact's identifier: this prefix, the source's UID, "/", the
    // contact's UID. Stable across runs.
    static constexpr QStringView PrefixeId = u"eds:";
    static bool estIdentifiant(QStringView id) { return id.startsWith(PrefixeId); }

    // Toujours: the user chose the service, which the bus may start.
    // SiActif: read only when the service already runs; otherwise nothing is
    // loaded, started or waited for.
    enum class Connexion { Toujours, SiActif };
    using ArretDemande = std::function<bool()>;
    using Avertir = std::function<void(const QString&)>;

    // `arret` is asked between sources and between batches of contacts;
    // `avertir` gets a line for each source that cannot be read (stderr when
    // empty). `modules`: the folder of the service's modules ("" when not
    // installed).
    explicit CarnetSysteme(Connexion connexion, ArretDemande arret = {}, Avertir avertir = {},
                           QString modules = dossierModules());

    // The modules' folder, beside the program or installed; "" when missing.
    static QString dossierModules();

    void parcourirContacts(const std::function<bool(const Contact&)>& visiter) const override;

private:
    Connexion m_connexion;
    ArretDemande m_arret;
    Avertir m_avertir;
    QString m_modules;

    // There is a session bus at `adresse`, the service is installed, and its
    // registry runs on that bus. Loads the small module only.
    bool serviceActif(const QByteArray& adresse) const;
};
