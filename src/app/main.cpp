#include <cstdio>

#include "app/Version.h"

int main() {
    std::printf("%s\n", bw::VersionText());
    return 0;
}
