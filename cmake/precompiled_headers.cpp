// CMake builds the shared precompiled header for this otherwise empty file.
