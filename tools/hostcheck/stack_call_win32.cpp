// The thunk of stack_call.h, for i686 (cdecl itself; the saved EDI holds the
// stack pointer from before the pushes).
#include <cstddef>

#include "stack_call.h"

// The assembly below reaches the fields by number, so a moved field must stop the build.
static_assert(offsetof(KyhcStackCall, eax) == 0, "thunk offsets");
static_assert(offsetof(KyhcStackCall, edx) == 4, "thunk offsets");
static_assert(offsetof(KyhcStackCall, st0) == 8, "thunk offsets");
static_assert(offsetof(KyhcStackCall, espDelta) == 16, "thunk offsets");
static_assert(offsetof(KyhcStackCall, wantsFloat) == 20, "thunk offsets");

// EAX is stored first because it is then reused for the difference. ESP goes back to EDI before
// the pops, which would otherwise read the wrong words. A service that pops 4 of 8 bytes leaves
// espDelta at -4.
asm(R"(
    .text
    .globl _kyhc_stack_call
_kyhc_stack_call:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 12(%ebp), %esi
    movl 16(%ebp), %ecx
    movl %esp, %edi
1:
    testl %ecx, %ecx
    jz 2f
    pushl -4(%esi,%ecx,4)
    decl %ecx
    jmp 1b
2:
    call *8(%ebp)
    movl 20(%ebp), %ebx
    movl %eax, 0(%ebx)
    movl %edx, 4(%ebx)
    movl %esp, %eax
    subl %edi, %eax
    movl %eax, 16(%ebx)
    movl %edi, %esp
    cmpl $0, 20(%ebx)
    je 3f
    fstpl 8(%ebx)
3:
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
)");
