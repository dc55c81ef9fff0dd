#pragma once
#include <QIcon>
#include <QStyle>

// A style's standard icon that is looked up only when first drawn or measured: the
// toolbar of a window that is not shown yet costs nothing to build.
QIcon lazy_standard_icon(QStyle* style, QStyle::StandardPixmap which);
