#include "common/bureau/ouvreur.h"

#include "common/alerte.h"
#include "l10n/localisation.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QProcess>

namespace Bureau
{

namespace
{

void Signaler(const QUrl& adresse, QObject* parent)
{
    const QString explication = adresse.isLocalFile()           ? Localisation::Txt_OuvrirFichierImposs()
                                : adresse.scheme() == u"mailto" ? Localisation::Txt_OuvrirEmailImposs()
                                                                : Localisation::Txt_OuvrirPageImposs();
    Fncts::BeepNbT(1);
    Fncts::DemandeDialogue d;
    d.message = Localisation::Txt_OuvertureImpossible() + u'\n' + Ouvreur::Designation(adresse);
    d.explication = explication;
    d.action = Localisation::Btn_Ok();
    d.icone = Fncts::IconeAttention;
    d.parent = parent;
    Fncts::MyDialogBox(d);
}

// Qt's own opener answers true as soon as xdg-open starts, even when xdg-open
// then finds no program: its exit status is what tells.
void XdgOpen(const QUrl& adresse, const std::function<void()>& echec)
{
    auto* p = new QProcess(qApp);
    p->setProgram(QStringLiteral("xdg-open"));
    p->setArguments({adresse.isLocalFile() ? adresse.toLocalFile() : adresse.toString(QUrl::FullyEncoded)});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [p, echec](int code, QProcess::ExitStatus etat) {
        if (etat != QProcess::NormalExit || code != 0) echec();
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p, adresse, echec](QProcess::ProcessError erreur) {
        if (erreur != QProcess::FailedToStart) return;
        if (!QDesktopServices::openUrl(adresse)) echec(); // no xdg-open: Qt's own ways
        p->deleteLater();
    });
    p->start();
}

} // namespace

Ouvreur Ouvreur::DuBureau()
{
    return Ouvreur(XdgOpen);
}

void Ouvreur::Ouvrir(const QUrl& adresse, QObject* parent) const
{
    const QPointer<QObject> fenetre = parent;
    const auto echec = [adresse, fenetre, avecParent = parent != nullptr] {
        if (!avecParent || fenetre) Signaler(adresse, fenetre);
    };
    if (m_systeme)
        m_systeme(adresse, echec);
    else
        echec();
}

QString Ouvreur::Designation(const QUrl& adresse)
{
    if (adresse.isLocalFile()) return QDir::toNativeSeparators(adresse.toLocalFile());
    if (adresse.scheme() == u"mailto") return adresse.path(QUrl::FullyDecoded);
    return adresse.toDisplayString();
}

} // namespace Bureau
