// Two libraries defining one global routine: the symbol check must refuse them.
int RutinaRepetida() { return 1; }
inline int EnLinea() { return 3; }
int usaA() { return EnLinea(); }
