#include "common/bureau/login_items.h"

#include "common/bureau/chemin_programme.h"
#include "common/files/ecriture_sure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LoginItems
{

namespace
{

Executeur& executeurCourant()
{
    static Executeur executeur;
    return executeur;
}

// The path as one argument of the Exec key: in double quotes with \ " ` $
// escaped, then every \ doubled as in any string value, and % written %%.
QString guillemetsExec(const QString& chemin)
{
    QString r;
    for (const QChar c : chemin) {
        if (c == u'\\')
            r += QStringLiteral("\\\\\\\\");
        else if (c == u'"' || c == u'`' || c == u'$')
            r += u"\\\\"_qs + c;
        else if (c == u'%')
            r += QStringLiteral("%%");
        else
            r += c;
    }
    return r;
}

// Whether the entry starts the program, read as the desktop reads it: the keys
// of its [Desktop Entry] group, spaces around "=" ignored; Hidden=true or
// X-GNOME-Autostart-enabled=false turns it off (GLib also takes 1 and 0).
bool presente()
{
    QFile entree(cheminEntree());
    if (!QFileInfo(entree).isFile() || !entree.open(QIODevice::ReadOnly)) return false;
    QByteArray groupe;
    bool active = true;
    while (!entree.atEnd()) {
        const QByteArray ligne = entree.readLine().trimmed();
        if (ligne.isEmpty() || ligne.startsWith('#')) continue;
        if (ligne.startsWith('[')) {
            groupe = ligne;
            continue;
        }
        const qsizetype egal = ligne.indexOf('=');
        if (groupe != "[Desktop Entry]" || egal < 0) continue;
        const QByteArray cle = ligne.left(egal).trimmed();
        const QByteArray valeur = ligne.mid(egal + 1).trimmed();
        if (cle == "Hidden") active = active && !(valeur == "true" || valeur == "1");
        if (cle == "X-GNOME-Autostart-enabled")
            active = active && !(valeur == "false" || valeur == "0");
    }
    return active;
}

QString ecrire(const QString& programme, QStringView arguments)
{
    if (!QDir::isAbsolutePath(programme) || !programme.startsWith(u'/'))
        return QStringLiteral("not an absolute path");
    if (Bureau::caractereDeControle(programme))
        return QStringLiteral("a line break, a tab or another control character in the path");
    const QString entree = cheminEntree();
    const QString dossier = QFileInfo(entree).path();
    // The file would be moved into a folder, or through a link to one, and
    // the entry not written: anything but a regular file is refused.
    const QFileInfo existante(entree);
    if ((existante.exists() || existante.isSymLink()) && !existante.isFile())
        return QStringLiteral("cannot write ") + entree;
    if (!QDir().mkpath(dossier)) return QStringLiteral("cannot create ") + dossier;
    const QString texte = u"[Desktop Entry]\nType=Application\nName=Quorisel\n"
                          u"Comment=Birthdays and dated events\nExec=\""_qs +
                          guillemetsExec(programme) + u"\""_qs + arguments.toString() +
                          u"\nTerminal=false\nX-GNOME-Autostart-enabled=true\n"_qs;
    if (Fncts::ecrireFichierSur(entree, texte.toUtf8()) != Fncts::IssueEcriture::Ecrit)
        return QStringLiteral("cannot write ") + entree;
    return QStringLiteral("Ok");
}

} // namespace

QString cheminProgramme()
{
    return QCoreApplication::applicationFilePath();
}

QString cheminEntree()
{
    QString configuration = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configuration.startsWith(u'/'))
        configuration = QDir::homePath() + QStringLiteral("/.config");
    return configuration + QStringLiteral("/autostart/fr.sarnik.Quorisel.desktop");
}

QString executer(const QString& programme, QStringView action)
{
    if (action == Interroger) return presente() ? QStringLiteral("1") : Absent.toString();
    if (action == creer) return ecrire(programme, {});
    if (action == CreerRappel) return ecrire(programme, u" --notify");
    if (action == Effacer) {
        const QString entree = cheminEntree();
        if (QFileInfo::exists(entree) && !QFile::remove(entree))
            return QStringLiteral("cannot remove ") + entree;
        return QStringLiteral("Ok");
    }
    return QStringLiteral("unknown action");
}

QString ajEffLoginItems(const QString& programme, QStringView action)
{
    if (executeurCourant()) return executeurCourant()(programme, action);
    return executer(programme, action);
}

Executeur setExecuteur(Executeur executeur)
{
    return std::exchange(executeurCourant(), std::move(executeur));
}

} // namespace LoginItems
