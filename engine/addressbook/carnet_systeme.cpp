#include "engine/addressbook/carnet_systeme.h"

#include "common/ressources.h"
#include "engine/addressbook/eds/module_eds.h"
#include "engine/addressbook/lecteur_vcard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

#include <cstdio>

namespace
{

constexpr int TailleLot = 500;

struct Module {
    decltype(&quorisel_eds_actif) actif = nullptr;
    decltype(&quorisel_eds_parcourir) parcourir = nullptr;
    QString erreur; // why it could not be loaded
};

// The module's functions. Never unloaded: the service's libraries register
// types that cannot be taken back. Loading it again only counts a reference.
Module ChargerModule(const QString& chemin)
{
    Module m;
    if (chemin.isEmpty()) {
        m.erreur = QStringLiteral("its module is not installed");
        return m;
    }
    QLibrary bibliotheque(chemin);
    bibliotheque.setLoadHints(QLibrary::PreventUnloadHint);
    const auto version = reinterpret_cast<decltype(&quorisel_eds_version)>(
        bibliotheque.resolve("quorisel_eds_version"));
    if (!version || version() != QUORISEL_EDS_VERSION) {
        m.erreur = version ? QStringLiteral("its module is of another version")
                           : bibliotheque.errorString();
        return m;
    }
    m.actif = reinterpret_cast<decltype(m.actif)>(bibliotheque.resolve("quorisel_eds_actif"));
    m.parcourir =
        reinterpret_cast<decltype(m.parcourir)>(bibliotheque.resolve("quorisel_eds_parcourir"));
    if (!m.actif || !m.parcourir) m.erreur = bibliotheque.errorString();
    return m;
}

// The service's D-Bus activation file: without it the service cannot be
// running, and its libraries need not be loaded to learn so.
bool ServiceInstalle()
{
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("dbus-1/services/"
                                                  "org.gnome.evolution.dataserver.Sources5.service"))
                .isEmpty();
}

struct Lecture {
    const std::function<bool(const Contact&)>& visiter;
    const CarnetSysteme::ArretDemande& arret;
    const CarnetSysteme::Avertir& avertir;
    VCard::LecteurVCard lecteur;
};

int Lot(void* contexte, const char* source, const char* cartes, size_t taille)
{
    auto& l = *static_cast<Lecture*>(contexte);
    const QString prefixe = CarnetSysteme::PrefixeId.toString() + QString::fromUtf8(source) + u'/';
    return l.lecteur.Lire(QByteArrayView(cartes, qsizetype(taille)), [&](const Contact& c) {
        Contact systeme = c;
        systeme.uid = prefixe + c.uid;
        return l.visiter(systeme);
    });
}

void AvertirModule(void* contexte, const char* message)
{
    static_cast<Lecture*>(contexte)->avertir(QString::fromUtf8(message));
}

int Arret(void* contexte)
{
    const auto& arret = static_cast<Lecture*>(contexte)->arret;
    return arret && arret() ? 1 : 0;
}

} // namespace

CarnetSysteme::CarnetSysteme(Connexion connexion, ArretDemande arret, Avertir avertir, QString module)
    : m_connexion(connexion), m_arret(std::move(arret)), m_avertir(std::move(avertir)),
      m_module(std::move(module))
{
    if (!m_avertir)
        m_avertir = [](const QString& message) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                         qUtf8Printable(message));
        };
}

QString CarnetSysteme::CheminModule()
{
    const QString nom = QStringLiteral("/libquorisel_eds.so");
    for (const QString& dossier :
         {Fncts::DossierProgramme() + QStringLiteral("/" QUORISEL_MODULES_RELATIF),
          QStringLiteral(QUORISEL_MODULES_INSTALLES)}) {
        if (QFileInfo(dossier + nom).isFile()) return QFileInfo(dossier + nom).absoluteFilePath();
    }
    return {};
}

void CarnetSysteme::Parcourir(const std::function<bool(const Contact&)>& visiter) const
{
    const bool choisi = m_connexion == Connexion::Toujours;
    if (!choisi && !ServiceInstalle()) return;
    const Module module = ChargerModule(m_module);
    if (!module.parcourir) {
        if (choisi)
            m_avertir(QStringLiteral("the system address book cannot be read: ") + module.erreur);
        return;
    }
    if (!choisi && !module.actif()) return;
    Lecture lecture{visiter, m_arret, m_avertir, {}};
    const QuoriselEdsRappels rappels{&lecture, Lot, AvertirModule, Arret};
    module.parcourir(&rappels, TailleLot);
}
