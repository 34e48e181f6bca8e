// brisane-uci: the engine on the command line.
#include "apps/uci.h"

int main(int argc, char** argv) {
    return brisane::UciMain(argc, argv);
}
