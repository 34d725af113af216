#include "frmChoose.h"

frmChoose::frmChoose(QWidget *parent)
    : QDialog(parent)
{}
