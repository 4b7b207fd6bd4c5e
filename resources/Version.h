// The product's version, as the About box shows it. The build reads
// QV_VERSION_TEXT from here for the release zip's name, so it is the one
// place to change at a release.
#pragma once

#define QV_PRODUCT_NAME "QV Panel"
#define QV_VERSION_MAJOR 3
#define QV_VERSION_MINOR 0
#define QV_VERSION_TEXT "3.00"
