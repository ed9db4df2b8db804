#include "cli/cli.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> mots(argv + 1, argv + argc);
    return executer_cli(mots, std::cout, std::cerr);
}
