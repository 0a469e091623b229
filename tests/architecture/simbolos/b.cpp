int RutinaRepetida() { return 2; }
inline int EnLinea() { return 3; }
int usaB() { return EnLinea(); }
