#pragma once
// The table of source encodings (`m_encodFich`) with the parallel table of their
// display names (`m_tampTab`): row n of the encoding pop-up menu is entry n of both.
#include "common/encodings/encodage.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a pop-up menu, as far as the table needs them.
class MenuEncodages
{
public:
    virtual ~MenuEncodages() = default;
    virtual void removeAllRows() = 0;
    virtual void addRow(const QString& texte) = 0;
    virtual int rowCount() const = 0;
};

// A menu that is only a list of names, for callers without a window.
class ListeEncodages : public MenuEncodages
{
public:
    void removeAllRows() override { lignes.clear(); }
    void addRow(const QString& texte) override { lignes.append(texte); }
    int rowCount() const override { return int(lignes.size()); }
    QStringList lignes;
};

struct EncodageConnu {
    const char16_t* nomAffiche;
    const char* nomCharset;
};
// The 107 display names in menu order, each with the character set it stands for.
const QList<EncodageConnu>& listeEncodagesSources();

class TableEncodages
{
public:
    // Appends the 107 encodings to EncodFich.
    void creerEncodTab();
    // Prunes both tables on the first call (encodings the converters cannot
    // convert, then later duplicates of a character set, except the second
    // windows-1252 row), then fills `menu` with the names.
    void creerEncodPopup(MenuEncodages& menu);

    int count() const { return int(m_encodFich.size()); }
    // Entry `ligne`; an unsupported encoding when out of range.
    Encodage at(int ligne) const;
    // Row of the display name `nom` (letter case ignored), or -1.
    int indexDuNom(const QString& nom) const;

    QList<Encodage> m_encodFich;
    QStringList m_tampTab;

private:
    void elaguer(int& dernier);
    bool estDoublon(int i, int j) const;
};

// The table as the program's menu shows it, built once: for callers that have
// no application object (the command line, the preferences' "Encodage Source").
const TableEncodages& tableEncodagesProgramme();
// Whether `nom` is a display name of that table (letter case ignored).
bool estEncodageConnu(const QString& nom);
