"Broken"
 two 
