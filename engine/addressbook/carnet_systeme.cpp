#include "engine/addressbook/carnet_systeme.h"

#include "common/modules.h"
#include "engine/addressbook/eds/module_eds.h"
#include "engine/addressbook/lecteur_vcard.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr int TailleLot = 500;
const QString ModuleBus = QStringLiteral("libquorisel_eds_bus.so");
const QString ModuleLecteur = QStringLiteral("libquorisel_eds.so");

template <typename Fonction>
Fonction resoudre(const QString& dossier, const QString& nom, const char* symbole, QString& erreur)
{
    return Fncts::ResoudreFonction<Fonction>(dossier, nom, "quorisel_eds_version",
                                             QUORISEL_EDS_VERSION, symbole, erreur);
}

// The service's D-Bus activation file: without it the service cannot be
// running, and no module need be loaded to learn so.
bool serviceInstalle()
{
    return Fncts::ServiceDBusInstalle(QStringLiteral("org.gnome.evolution.dataserver.Sources5"));
}

// A process of the user's named as the service's registry. Only a quick
// "no": the bus alone says which session the registry serves.
bool registreLance()
{
    // The kernel keeps 15 characters of a process's name.
    static const QByteArray nom = QByteArrayLiteral("evolution-source-registry").left(15);
    DIR* proc = ::opendir("/proc");
    if (!proc) return true;
    bool trouve = false;
    while (const dirent* e = ::readdir(proc)) {
        if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
        const QByteArray dossier = QByteArrayLiteral("/proc/") + e->d_name;
        struct stat s {
        };
        if (::stat(dossier.constData(), &s) != 0 || s.st_uid != ::getuid()) continue;
        QFile comm(QString::fromLatin1(dossier + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == nom) {
            trouve = true;
            break;
        }
    }
    ::closedir(proc);
    return trouve;
}

struct Lecture {
    const std::function<bool(const Contact&)>& visiter;
    const CarnetSysteme::ArretDemande& arret;
    const CarnetSysteme::Avertir& avertir;
    VCard::LecteurVCard lecteur;
};

int lot(void* contexte, const char* source, const char* cartes, size_t taille)
{
    auto& l = *static_cast<Lecture*>(contexte);
    const QString prefixe = CarnetSysteme::PrefixeId.toString() + QString::fromUtf8(source) + u'/';
    return l.lecteur.lire(QByteArrayView(cartes, qsizetype(taille)), [&](const Contact& c) {
        Contact systeme = c;
        systeme.uid = prefixe + c.uid;
        systeme.cle = systeme.uid; // the service's own identifier, whatever the card's UID
        return l.visiter(systeme);
    });
}

void avertirModule(void* contexte, const char* message)
{
    static_cast<Lecture*>(contexte)->avertir(QString::fromUtf8(message));
}

int doitArreter(void* contexte)
{
    const auto& arret = static_cast<Lecture*>(contexte)->arret;
    return arret && arret() ? 1 : 0;
}

} // namespace

CarnetSysteme::CarnetSysteme(Connexion connexion, ArretDemande arret, Avertir avertir,
                             QString modules)
    : m_connexion(connexion), m_arret(std::move(arret)), m_avertir(std::move(avertir)),
      m_modules(std::move(modules))
{
    if (!m_avertir)
        m_avertir = [](const QString& message) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                         qUtf8Printable(message));
        };
}

QString CarnetSysteme::dossierModules()
{
    return Fncts::dossierModules(ModuleLecteur);
}

bool CarnetSysteme::serviceActif(const QByteArray& adresse) const
{
    // Looking for its process first spares loading GIO and a trip on the bus
    // when the service does not run: quorisel-list ends in 12 ms instead of 19.
    if (adresse.isEmpty() || !serviceInstalle() || !registreLance()) return false;
    QString erreur;
    const auto actif =
        resoudre<decltype(&quorisel_eds_actif)>(m_modules, ModuleBus, "quorisel_eds_actif", erreur);
    return actif && actif(adresse.constData());
}

void CarnetSysteme::parcourirContacts(const std::function<bool(const Contact&)>& visiter) const
{
    const QByteArray adresse = Fncts::AdresseBusSession();
    if (m_connexion == Connexion::SiActif && !serviceActif(adresse)) return;
    const QString titre = QStringLiteral("the system address book cannot be read: ");
    if (adresse.isEmpty()) return m_avertir(titre + QStringLiteral("no session bus"));
    // Without it the bus could only answer with a raw error.
    if (!serviceInstalle())
        return m_avertir(titre + QStringLiteral("the desktop's address-book service is not "
                                                "installed (package evolution-data-server)"));
    QString erreur;
    const auto parcourir = resoudre<decltype(&quorisel_eds_parcourir)>(
        m_modules, ModuleLecteur, "quorisel_eds_parcourir", erreur);
    if (!parcourir) return m_avertir(titre + erreur);
    Lecture lecture{visiter, m_arret, m_avertir, {}};
    const QuoriselEdsRappels rappels{&lecture, lot, avertirModule, doitArreter};
    parcourir(&rappels, TailleLot);
}
