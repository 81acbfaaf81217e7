/*
 * Declares bas(), which bas.cpp defines to return 1.
 */
#pragma once
int bas();
