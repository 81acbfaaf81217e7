// A birthday calendar of 10,000 yearly events (.ics), read and listed, beside
// the same birthdays as one vCard file of as many cards without photos.
// Usage: bench_lecteur_ics [events]
#include "engine/addressbook/carnet_vcard.h"
#include "engine/icsfile/lecteur_ics.h"
#include "engine/search/thread_mdate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// Each case is run this many times; with 5 runs the median is the third sorted duration.
constexpr int Repetitions = 5;

// A fixed birth date per person: years 1940 to 2009, months 1 to 12, days 1 to 28 so every date
// exists. Example i = 13 gives 1953-02-14.
QDate Naissance(int i)
{
    return QDate(1940 + i % 70, 1 + i % 12, 1 + i % 28);
}

// One all-day DTSTART (yyyyMMdd) per person with a yearly rule, so each event recurs on the
// birthday; lines end in CRLF.
QByteArray Calendrier(int nombre)
{
    QByteArray texte = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\n";
    for (int i = 0; i < nombre; ++i)
        texte += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(i) +
                 "\r\nDTSTART;VALUE=DATE:" + Naissance(i).toString(u"yyyyMMdd").toLatin1() +
                 "\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Anniversaire de Personne " +
                 QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
    return texte + "END:VCALENDAR\r\n";
}

// The same UIDs and birth dates as the calendar, BDAY in ISO form (1953-02-14), so both files hold
// the same people.
QByteArray Cartes(int nombre)
{
    QByteArray texte;
    for (int i = 0; i < nombre; ++i)
        texte += "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bench-" + QByteArray::number(i) +
                 "\r\nN:" + QByteArray::number(i) + ";Personne;;;\r\nFN:Personne " +
                 QByteArray::number(i) +
                 "\r\nBDAY:" + Naissance(i).toString(Qt::ISODate).toLatin1() + "\r\nEND:VCARD\r\n";
    return texte;
}

bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    // A short write counts as failure; main then exits with 1.
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Each run's duration is kept, but the item count printed is the last run's.
void chronometrer(const char* titre, qint64 octets, const std::function<int()>& travail)
{
    std::vector<double> durees;
    int nombre = 0;
    for (int r = 0; r < Repetitions; ++r) {
        QElapsedTimer chrono;
        chrono.start();
        nombre = travail();
        // Nanoseconds to milliseconds.
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    // Sorted so the middle entry is the median and the first the best.
    std::sort(durees.begin(), durees.end());
    std::printf("%-44s %6.1f MB %6d items  median %7.1f ms  best %7.1f ms\n", titre, octets / 1e6,
                nombre, durees[durees.size() / 2], durees.front());
}

// A run's engine over the calendar's events, a window of -30/+60 days.
int Lister(const QList<EvenementIcs>& evenements)
{
    ParametresFenetre p;
    p.tolerInf = -30;
    p.tolerSup = 60;
    // A fixed moment, 1 March 2027 at 9:00, keeps the listed count the same whichever day the
    // bench runs.
    EntreesRecherche e =
        entreesParDefaut(calculerFenetre(QDateTime(QDate(2027, 3, 1), QTime(9, 0)), p));
    e.ics = evenements;
    ResultatsRecherche r;
    chercherEvenements(e, r);
    return int(r.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric or negative argument gives atoi 0 or less, raised to 1.
    const int nombre = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    // The folder and both files are removed when dossier goes out of scope at the end of main.
    QTemporaryDir dossier;
    const QString ics = dossier.filePath(QStringLiteral("anniversaires.ics"));
    const QString vcf = dossier.filePath(QStringLiteral("anniversaires.vcf"));
    const QByteArray calendrier = Calendrier(nombre);
    const QByteArray cartes = Cartes(nombre);
    if (!ecrire(ics, calendrier) || !ecrire(vcf, cartes)) return 1;

    std::printf("Calendar file of %d yearly events, %d runs each (warm page cache)\n", nombre,
                Repetitions);
    chronometrer("calendar file read (libical)", calendrier.size(),
                 [&] { return int(LireFichierIcs(ics).evenements.size()); });
    // Parsed once outside the timing, so the listing measures only the search.
    const QList<EvenementIcs> evenements = LireFichierIcs(ics).evenements;
    chronometrer("its events listed (-30/+60 days)", calendrier.size(),
                 [&] { return Lister(evenements); });
    chronometrer("the same birthdays as one vCard file", cartes.size(), [&] {
        int n = 0;
        CarnetVCard({vcf}).parcourirContacts([&](const Contact& c) {
            // Counts only cards with a valid birth date, so a count below the event count shows
            // birthdays that were not read.
            n += c.naissance.valide();
            return true;
        });
        return n;
    });
    return 0;
}
