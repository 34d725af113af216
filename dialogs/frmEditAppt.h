#pragma once

#include <QDialog>

class frmEditAppt : public QDialog
{
    Q_OBJECT

public:
    explicit frmEditAppt(QWidget *parent = nullptr);
};
