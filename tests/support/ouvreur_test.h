#pragma once
// The desktop's opener as tests answer it: the addresses asked are recorded,
// and the desktop has (or has not) a program for them.
#include "common/bureau/ouvreur.h"

#include <QList>
#include <QUrl>

namespace TestSupport
{

class OuvreurTest
{
public:
    QList<QUrl> urls;
    bool programmeInstalle = true;
    Bureau::Ouvreur ouvreur()
    {
        return Bureau::Ouvreur([this](const QUrl& u, const std::function<void(bool)>& issue) {
            urls << u;
            issue(programmeInstalle);
        });
    }
};

} // namespace TestSupport
