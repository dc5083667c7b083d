// Gives the targets that hold precompiled headers something to compile.
