#pragma once
// The table of source encodings (`EncodFich`) with the parallel table of their
// display names (`TampTab`): row n of the encoding pop-up menu is entry n of both.
#include "common/encodings/encodage.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a pop-up menu, as far as the table needs them.
class MenuEncodages
{
public:
    virtual ~MenuEncodages() = default;
    virtual void RemoveAllRows() = 0;
    virtual void AddRow(const QString& texte) = 0;
    virtual int RowCount() const = 0;
};

// A menu that is only a list of names, for callers without a window.
class ListeEncodages : public MenuEncodages
{
public:
    void RemoveAllRows() override { lignes.clear(); }
    void AddRow(const QString& texte) override { lignes.append(texte); }
    int RowCount() const override { return int(lignes.size()); }
    QStringList lignes;
};

struct EncodageConnu {
    const char16_t* nomAffiche;
    const char* nomCharset;
};
// The 107 display names in menu order, each with the character set it stands for.
const QList<EncodageConnu>& ListeEncodagesSources();

class TableEncodages
{
public:
    // Appends the 107 encodings to EncodFich.
    void CreerEncodTab();
    // Prunes both tables on the first call (encodings the converters cannot
    // convert, then later duplicates of a character set, except the second
    // windows-1252 row), then fills `menu` with the names.
    void CreerEncodPopup(MenuEncodages& menu);

    int count() const { return int(EncodFich.size()); }
    // Entry `ligne`; an unsupported encoding when out of range.
    Encodage at(int ligne) const;
    // Row of the display name `nom` (letter case ignored), or -1.
    int IndexDuNom(const QString& nom) const;

    QList<Encodage> EncodFich;
    QStringList TampTab;

private:
    void Elaguer(int& dernier);
    bool EstDoublon(int i, int j) const;
};

// The table as the program's menu shows it, built once: for callers that have
// no application object (the command line, the preferences' "Encodage Source").
const TableEncodages& TableEncodagesProgramme();
// Whether `nom` is a display name of that table (letter case ignored).
bool EstEncodageConnu(const QString& nom);
