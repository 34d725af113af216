#pragma once

#include <QDialog>

class frmChoose : public QDialog
{
    Q_OBJECT

public:
    explicit frmChoose(QWidget *parent = nullptr);
};
