#include "app/main_module.h"

int main(int argc, char** argv) { return app::main_module(argc, argv); }
