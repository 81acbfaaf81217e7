#pragma once
int Bas();
