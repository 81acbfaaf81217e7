#pragma once
// The program's one main window. Its controls come with the main window's
// own work; for now it carries its identity and geometry.
#include <QMainWindow>

class WinMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit WinMain(QWidget* parent = nullptr);
};
